inherited ChildForm: TChildForm
  Caption = 'Inherited form'
  inherited Panel1: TPanel
    inherited OKButton: TButton [0]
      Default = True
    end
    object Extra: TLabel
      Caption = 'Added by the child'
    end
  end
  inline Header: THeaderFrame
    inherited Title: TLabel
      Caption = 'Header'
    end
  end
end
